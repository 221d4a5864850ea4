#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string_view>

namespace brennik::win32 {

// What a screen reader is told of a control beyond what Windows reads from it (a button's
// name is its caption): a name and a description of its own.
class AccessibleTexts {
public:
    AccessibleTexts() = default;
    AccessibleTexts(const AccessibleTexts&) = delete;
    AccessibleTexts& operator=(const AccessibleTexts&) = delete;
    virtual ~AccessibleTexts() = default;

    virtual void SetName(HWND control, std::u16string_view name) = 0;
    virtual void SetDescription(HWND control, std::u16string_view description) = 0;
};

// The texts as annotations of Windows' own accessible objects of the controls (Microsoft
// Active Accessibility's dynamic annotation, which UI Automation reads too). Needs COM on
// the thread by the first text, when the annotation service is asked for; without the
// service the texts go nowhere.
class AnnotatedTexts final : public AccessibleTexts {
public:
    AnnotatedTexts() = default;
    AnnotatedTexts(const AnnotatedTexts&) = delete;
    AnnotatedTexts& operator=(const AnnotatedTexts&) = delete;
    ~AnnotatedTexts() override;

    void SetName(HWND control, std::u16string_view name) override;
    void SetDescription(HWND control, std::u16string_view description) override;

private:
    IAccPropServices* Properties();

    IAccPropServices* properties_ = nullptr;
    bool asked_ = false;
};

}  // namespace brennik::win32
