#pragma once

#include "framework/app/app_data.h"
#include "platform/text/native_text.h"

namespace framework {

/// A native text box for a game whose units are not pixels.
class AppNativeText : public NativeText {
public:
    static constexpr EventType<> FOCUS_OUT{"onFocusOut"};

    explicit AppNativeText(int lines = 1, double contentScale = 1);

protected:
    void _measureBox() override;

private:
    int _contentScaleFactorIndex = AppData::inst().contentScaleFactorIndex;
    double _contentScale;
};

}  // namespace framework
