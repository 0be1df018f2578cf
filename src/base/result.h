#pragma once
// The outcome of an operation that can fail for a reason the user should
// read: a value, or the reason why there is none. Expected failures (an
// unreadable file, a full disk) travel as a Result; programmer errors are
// assertions.
//
//   Result<std::string> bytes = readFile(path);
//   if (!bytes) return fail(bytes.reason());
//   use(*bytes);

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace vanto {

// What a failing operation returns: converts to any Result.
struct Failure {
    std::string reason;
};

inline Failure fail(std::string reason) { return Failure{std::move(reason)}; }

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}  // NOLINT(google-explicit-constructor)
    Result(Failure failure) : reason_(std::move(failure.reason)) {}  // NOLINT(google-explicit-constructor)

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    // Why there is no value ("" when there is one).
    const std::string& reason() const { return reason_; }

    T& value() {
        assert(ok());
        return *value_;
    }
    const T& value() const {
        assert(ok());
        return *value_;
    }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T valueOr(T fallback) const { return ok() ? *value_ : std::move(fallback); }

private:
    std::optional<T> value_;
    std::string reason_;
};

// Success or the reason of failure, for operations without a value.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : ok_(false), reason_(std::move(failure.reason)) {}  // NOLINT(google-explicit-constructor)

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& reason() const { return reason_; }

private:
    bool ok_ = true;
    std::string reason_;
};

using Status = Result<void>;

}  // namespace vanto
