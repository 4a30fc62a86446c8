/*
 * Names four text styles; Bold (1) plus Italic (2) makes BoldAndItalic (3).
 */
#pragma once

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

}  // namespace engine
