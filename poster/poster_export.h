// Writing the cosmic calendar to a PDF, SVG or PNG file, all or nothing.
#pragma once

#include <QString>

#include "poster/file_writing.h"
#include "poster/poster_content.h"
#include "poster/poster_file_types.h"
#include "poster/poster_layout.h"

namespace aeon::poster {

inline constexpr int kPngDotsPerInch = 150;

// Renders the calendar on landscape paper. The file appears complete or not at all: it is
// written under a temporary name beside the target and renamed at the end. Needs a
// QGuiApplication; raises PosterWriteError.
void writePoster(const QString& path, PosterFormat format, Paper paper,
                 const PosterContent& content);

}  // namespace aeon::poster
