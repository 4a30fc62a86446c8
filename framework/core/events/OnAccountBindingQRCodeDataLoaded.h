#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/QZBaseEventBase.h"

namespace QZ::Base::EventAggregator {

// A binding QR code arrived: binding service name, its expiry time and the image bytes.
class OnAccountBindingQRCodeDataLoaded : public QZBaseEventBase<std::string, int64_t, std::vector<uint8_t>> {};

}  // namespace QZ::Base::EventAggregator
