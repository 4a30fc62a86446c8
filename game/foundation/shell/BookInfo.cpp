/*
 * Opens and closes the book by switching its object's active state, and plays its audio on
 * request.
 */
#include "game/foundation/shell/BookInfo.h"

namespace farm {

void BookInfo::openbook() {
  if (infobook) infobook->SetActive(true);
}

void BookInfo::closebook() {
  if (infobook) infobook->SetActive(false);
}

void BookInfo::playAudio() {
  if (audiobook) audiobook->Play();
}

}  // namespace farm
