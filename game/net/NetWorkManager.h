#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/net/NetMessageData.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Game {

// The game server client: maps message ids to paths, sends each pooled request with the
// fixed headers and hands the reply text back; failures go to the retry dialog, the
// failure callback with its hint, or nowhere, as the request's flags say.
class NetWorkManager : public engine::MonoBehaviour {
public:
    static constexpr const char* kGuidKey = "GUIDKEY";
    static constexpr int kDefaultTimeout = 15;
    // The receipt check of the store's purchases (the development server's "store/verifyReceipt").
    static constexpr int kVerifyReceiptMessage = 1008;
    // Longest reply body a game message may have; a longer one fails the request.
    static constexpr std::size_t kMaxReplyBytes = 1 << 20;

    // Found in the loaded scenes or created on a persistent object "NetWorkManager".
    static NetWorkManager* Instance();

    // Empty for an id the table does not hold.
    std::string GetApiByMessageId(int messageId) const;
    // A new request id (stored) or, for a retry, the stored one.
    std::string GetGuid(bool retry);
    void Send(const std::shared_ptr<NetMessageData>& record);

    int GetChannelID() const { return 2; }
    static std::int64_t GetCurrentVersionNum(const std::string& version);
    // The Base64 RSA signature (SHA-256, PKCS#1 v1.5) of text with a Base64 PKCS#8 private key;
    // none, with the error logged, when the key or the signing fails.
    static std::optional<std::string> SignData(const std::string& privateKeyBase64, const std::string& text);

    std::map<int, std::string> apis;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine SendRoutine(std::shared_ptr<NetMessageData> record);
    // True when the retry dialog took over the record.
    bool ShowRetryDialog(const std::shared_ptr<NetMessageData>& record);
    static void ReportFailure(NetMessageData& record, const std::string& error, std::int64_t status);
    void FillApis();

    static inline engine::Ref<NetWorkManager> instance_;
};

} // namespace Game
