#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A scripted failure of one library function.
struct AccountFailure {
    int code = 1;
    std::string message;
};

// What tests make the local account library do: fail the next calls of a function (its
// answer or event carries the code; a bool result is false) and delay the events a
// function raises by a number of frames.
class AccountScript {
public:
    // The next `times` calls of `function` (its exported name, e.g. "init") fail.
    void Fail(std::string function, int code, std::string message = "", int times = 1);
    // Events raised by `function` become available `frames` frames later.
    void Delay(std::string function, int frames);
    // Delay of every function without its own (default 0: the next poll).
    void SetDefaultDelay(int frames) { defaultDelay_ = frames; }
    void Clear();

    // For the library.
    std::optional<AccountFailure> TakeFailure(std::string_view function);
    int DelayOf(std::string_view function) const;

private:
    struct Pending {
        AccountFailure failure;
        int times = 0;
    };
    std::map<std::string, Pending, std::less<>> failures_;
    std::map<std::string, int, std::less<>> delays_;
    int defaultDelay_ = 0;
};

} // namespace platform
