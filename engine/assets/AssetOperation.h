#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AssetOperationStatus {
    None,
    Processing,
    Succeed,
    Failed
};

// Work of the asset package library that the library updates once per frame until it ends.
class AssetOperation : public std::enable_shared_from_this<AssetOperation> {
public:
    AssetOperation() = default;
    AssetOperation(const AssetOperation&) = delete;
    AssetOperation& operator=(const AssetOperation&) = delete;
    virtual ~AssetOperation() = default;

    AssetOperationStatus Status() const { return status_; }
    bool IsDone() const { return status_ == AssetOperationStatus::Succeed || status_ == AssetOperationStatus::Failed; }
    bool Succeeded() const { return status_ == AssetOperationStatus::Succeed; }
    // Why it failed; empty otherwise.
    const std::string& Error() const { return error_; }

    // Runs Start now and Update once per frame (AsyncCompletion) until the operation ends.
    static void StartOperation(std::shared_ptr<AssetOperation> operation);
    // Number of operations being updated.
    static std::size_t Running();
    // Updates every running operation once; the engine calls it each frame.
    static void UpdateAll();

protected:
    // Called once when started; may end the operation at once.
    virtual void OnStart() {}
    // Called once per frame while it runs.
    virtual void OnUpdate() {}
    // Ends it as succeeded.
    void Succeed() { status_ = AssetOperationStatus::Succeed; }
    // Ends it as failed with the reason.
    void Fail(std::string error) {
        error_ = std::move(error);
        status_ = AssetOperationStatus::Failed;
    }

private:
    AssetOperationStatus status_ = AssetOperationStatus::None;
    std::string error_;
};

} // namespace engine
