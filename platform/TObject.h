#pragma once

#include <functional>
#include <stdexcept>
#include <string>

// Base of everything a handler can receive as its Sender.
class TObject {
  public:
    explicit TObject(std::string name = {}) : name_(std::move(name)) {}
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    const std::string& Name() const { return name_; }

  protected:
    void SetName(std::string name) { name_ = std::move(name); }

  private:
    std::string name_;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// A window definition that cannot be turned into a window: the message names
// the window and, where there is one, the control.
class FormError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
