#pragma once
#include <string>

#include "engine/serial/Json.h"
#include "framework/core/QZBaseEventAggregator.h"
#include "framework/core/config/QZBaseCountryCode.h"

namespace QZ::Base {

// Hands the data service's reply out to the modules: each module's part as compact JSON text on its
// bus event, the country code and store address into the root's configuration, then
// OnAllDataReceivedEvent. Keeps no state; every completed fetch is dispatched once.
class QZModulesDataServices {
 public:
  // False, with nothing published, when the reply is not a JSON object (nested too deep for the
  // JSON layer counts as not one) or is larger than the fetcher takes.
  static bool ParseAndSendToModules(const std::string& reply);

  // Publishes the part's text on event E when the part is there and not null.
  template <class E>
  static void TryGetModuleDataAndSendToModule(const engine::Json& reply, const std::string& key) {
    std::string text;
    if (TryGetModuleDataAsString(reply, key, text)) EventAggregator::QZBaseEventAggregator::GetEvent<E>().Publish(text);
  }

  // True with the compact text of the part when it is there and not JSON null.
  static bool TryGetModuleDataAsString(const engine::Json& reply, const std::string& key, std::string& text);
  // Writes "gameData" into the root's game record when it is an object; otherwise leaves the record.
  static void TryParseGameData(const engine::Json& reply);
  // The code named by "countryCode" in any case; Unknown for anything else.
  static QZBaseCountryCode TryParseCountryCode(const engine::Json& gameData);
  // "storeURL" when it is a text; otherwise empty.
  static std::string TryParseStoreURL(const engine::Json& gameData);
};

}  // namespace QZ::Base
