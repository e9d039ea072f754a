#pragma once
// Simplified and traditional Chinese characters, as shown on Chinese systems of either kind.
#include <QString>

namespace platform {

// Character conversion through OpenCC; the text is returned unchanged when OpenCC's data is missing.
QString SimplifiedToTraditional(const QString& text);
QString TraditionalToSimplified(const QString& text);

} // namespace platform
