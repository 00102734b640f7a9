/*
 * Holds either a value or an Error, with variant index 0 meaning success. Both constructors are
 * implicit, so a function can return a T or an Error directly. Value and ErrorMessage use
 * std::get, which throws std::bad_variant_access for the alternative not held.
 */
#pragma once
// Result<T>: a value or an error message, for I/O and parsing inside the layers.
#include <string>
#include <utility>
#include <variant>

namespace win {

struct Error {
    std::string message;
};

template <typename T> class [[nodiscard]] Result {
  public:
    Result(T value) : state_(std::move(value)) {}
    Result(Error error) : state_(std::move(error)) {}

    bool Ok() const { return state_.index() == 0; }
    explicit operator bool() const { return Ok(); }
    T& Value() & { return std::get<0>(state_); }
    const T& Value() const& { return std::get<0>(state_); }
    T&& Value() && { return std::get<0>(std::move(state_)); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }
    T& operator*() { return Value(); }
    const std::string& ErrorMessage() const { return std::get<1>(state_).message; }

  private:
    std::variant<T, Error> state_;
};

// A default-built Result<void> means success; it fails only when made from an Error.
template <> class [[nodiscard]] Result<void> {
  public:
    Result() = default;
    Result(Error error) : error_(std::move(error.message)), failed_(true) {}
    bool Ok() const { return !failed_; }
    explicit operator bool() const { return Ok(); }
    const std::string& ErrorMessage() const { return error_; }

  private:
    std::string error_;
    bool failed_ = false;
};

} // namespace win
