// Message box styles and results, numbered as the old platform numbered them.
#pragma once

namespace finvista::platform {

// Styles (combinable as on the old platform; the program uses only these values).
constexpr int MbOk = 0;            // OK button, no icon
constexpr int MbIconStop = 16;     // stop icon, OK
constexpr int MbIconQuestion = 32; // question icon, OK
constexpr int MbYesNo = 4;
constexpr int MbYesNoQuestion = 36; // question icon, Yes and No
constexpr int MbIconExclamation = 48;
constexpr int MbIconInformation = 64;

// Results.
constexpr int IdOk = 1;
constexpr int IdCancel = 2;
constexpr int IdYes = 6;
constexpr int IdNo = 7;

} // namespace finvista::platform
