#pragma once
#include <stdexcept>
#include <string>

#include "engine/math/Color.h"

namespace QZCommon {

// An argument outside its allowed range: names the parameter and carries its value.
class ArgumentOutOfRangeError : public std::out_of_range {
 public:
  ArgumentOutOfRangeError(std::string paramName, double actualValue, const std::string& message)
      : std::out_of_range(message + "\nParameter name: " + paramName + "\nActual value was " +
                          std::to_string(actualValue) + "."),
        ParamName(std::move(paramName)),
        ActualValue(actualValue),
        Message(message) {}
  std::string ParamName;
  double ActualValue;
  std::string Message;
};

class HSBColorModel {
 public:
  // alpha 0-255, hue 0-360 degrees, saturation and brightness 0-1; channels of the result are 0..1.
  static engine::Color FromAhsb(int alpha, float hue, float saturation, float brightness);
};

}  // namespace QZCommon
