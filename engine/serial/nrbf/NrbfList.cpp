/*
 * Appends a record, or a null, and returns the list so calls chain.
 */
#include "engine/serial/nrbf/NrbfList.h"

namespace engine {

NrbfList& NrbfList::Add(std::shared_ptr<NrbfRecord> item) {
  items_.push_back(std::move(item));
  return *this;
}

}  // namespace engine
