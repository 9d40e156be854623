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
// the window and, where there is one, the control. Control characters from the
// definition are written as \xNN, so that the message stays one readable line.
class FormError : public std::runtime_error {
  public:
    explicit FormError(const std::string& message) : std::runtime_error(Printable(message)) {}

  private:
    static std::string Printable(const std::string& text)
    {
        static const char digits[] = "0123456789ABCDEF";
        std::string printable;
        for (const unsigned char c : text) {
            if (c < 0x20 || c == 0x7F) {
                printable += "\\x";
                printable += digits[c >> 4];
                printable += digits[c & 15];
            } else {
                printable += static_cast<char>(c);
            }
        }
        return printable;
    }
};
