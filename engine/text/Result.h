#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

// Raised when the value of a failed Result is read.
class ResultError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The outcome of an operation that can fail: a value, or a description of the failure.
template <typename T>
class Result {
public:
    static Result Ok(T value) { return Result(std::move(value)); }
    static Result Fail(std::string error) { return Result(Failure{std::move(error)}); }

    bool IsOk() const { return value_.has_value(); }
    explicit operator bool() const { return IsOk(); }

    const T& Value() const& { return Checked(); }
    T& Value() & { return const_cast<T&>(Checked()); }
    T&& Value() && { return std::move(const_cast<T&>(Checked())); }
    T ValueOr(T fallback) const { return IsOk() ? *value_ : std::move(fallback); }

    // Empty for a success.
    const std::string& Error() const { return error_; }

private:
    struct Failure {
        std::string text;
    };
    explicit Result(T value) : value_(std::move(value)) {}
    explicit Result(Failure failure) : error_(std::move(failure.text)) {}

    const T& Checked() const {
        if (!value_) {
            throw ResultError("value of a failed result: " + error_);
        }
        return *value_;
    }

    std::optional<T> value_;
    std::string error_;
};

} // namespace engine
