#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/sdk/QuzelJavaBridge.h"
#include "platform/analytics/EventValue.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Game {

// The bridge to the China-channel SDK's utility side: channel name and flavour, capabilities,
// remote data configuration, payment type, and the report context the China-channel ads fill.
// Only the China channel creates it.
class CNChannelTools : public engine::MonoBehaviour {
public:
    static constexpr const char* objectName = "CNChannelToolsObj";
    static constexpr const char* channelClassName = "com.quzel.channel.ChannelNativeUtility";
    static constexpr const char* flavorClassName = "com.puzzle.brevimont.NativeCopyFile";

    // The instance, created on first use; nothing outside play mode or once destroyed.
    static CNChannelTools* Instance();

    void setInfoValue(std::int64_t scene1, std::int32_t cid, std::int32_t completion, std::int32_t retryShow);
    // Builds the report record of the current context and logs it for that table.
    void HandleReportInfoc(const std::string& tableName);
    // The record's pairs as "key=value&...", keys and values percent-encoded.
    static std::string JoinReport(const platform::EventProperties& record);
    platform::EventProperties ReportRecord() const;

    bool IsAdAvaiable();
    std::string getChannelName();
    bool IsHeteromorphismScreen();
    std::string GetDataConfig(const std::string& key);
    bool isSupportRemoveAd();
    bool IsSupportShared();
    bool IsShowThirdPartGameCenter();
    bool IsSupportThirdSdkQuit();
    void ShowThirdPartGameCenter();
    void SetPayType(std::int32_t type);
    std::string getChannelFlavorName();
    // This build serves no China channel: every kind check answers false.
    static bool IsCnChannel() { return false; }
    static bool IsPhoneLoginChannel() { return false; }
    static bool IsHuaWei() { return false; }
    static bool IsHuaWeiOverSeas() { return false; }
    static bool IsHonor() { return false; }
    static bool IsOppoChannel() { return false; }
    static bool IsVivo() { return false; }
    static bool IsXiaoMiChannel() { return false; }
    static bool IsYyb() { return false; }
    static bool IsTaptapChannel() { return false; }
    static bool IsDouyinChannel() { return false; }
    static bool IsPlay800Channel() { return false; }
    static bool IsAntiAddictionChannel() { return false; }
    static bool IsDoServerConsumeApiChannel() { return false; }
    static bool IsHardCodeChannel() { return false; }
    static void SetCurServerTime(std::int64_t) {}

    void Awake() override;
    void OnDestroy() override;

private:
    void StartChannelSdk();
    // A static call of the channel class with the current activity first; throws when the class is missing.
    platform::NativeValue CallChannel(const std::string& method, platform::NativeArguments extra = {});
    bool CallFlag(const std::string& method);
    std::string CallText(const std::string& method, platform::NativeArguments extra = {});

    static inline engine::Ref<CNChannelTools> instance_;
    static inline bool destroyed_ = false;
    std::int64_t scene1_ = 0;
    std::int32_t cid_ = 0;
    std::int32_t completion_ = 0;
    std::int32_t retryShow_ = 0;
};

} // namespace Game
