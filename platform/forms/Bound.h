#pragma once

class TForm;

// Defined with the window: reads its definition if not read yet; one found
// broken ends the program with one line.
void ReadDefinitionOf(TForm* form);

// A window class's reference to one of its controls, bound by name. A window
// built from its embedded definition reads that definition only when first
// needed; the reference reads it then, so that a control is always there to
// use, whichever window's code reaches it first.
template <class T> class Bound {
  public:
    Bound() = default;
    Bound(const Bound&) = delete;
    Bound& operator=(const Bound&) = delete;

    operator T*() const
    {
        if (!control_ && form_)
            ReadDefinitionOf(form_);
        return control_;
    }
    T* operator->() const { return *this; }

  private:
    friend class TForm;
    TForm* form_ = nullptr;
    T* control_ = nullptr;
};
