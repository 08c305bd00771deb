#include "platform/account/AccountScript.h"

#include <utility>

namespace platform {

void AccountScript::Fail(std::string function, int code, std::string message, int times) {
    failures_[std::move(function)] = Pending{AccountFailure{code, std::move(message)}, times};
}

void AccountScript::Delay(std::string function, int frames) { delays_[std::move(function)] = frames; }

void AccountScript::Clear() {
    failures_.clear();
    delays_.clear();
    defaultDelay_ = 0;
}

std::optional<AccountFailure> AccountScript::TakeFailure(std::string_view function) {
    auto found = failures_.find(function);
    if (found == failures_.end()) return std::nullopt;
    AccountFailure failure = found->second.failure;
    if (--found->second.times <= 0) failures_.erase(found);
    return failure;
}

int AccountScript::DelayOf(std::string_view function) const {
    auto found = delays_.find(function);
    return found == delays_.end() ? defaultDelay_ : found->second;
}

} // namespace platform
