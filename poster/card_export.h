// Writing the event cards' sheets to a PDF, all or nothing.
#pragma once

#include <QString>
#include <vector>

#include "poster/card_layout.h"
#include "poster/file_writing.h"

namespace aeon::poster {

// The cards on portrait paper, fronts and mirrored backs page by page, with cut marks and the
// sources' QR codes. Needs a QGuiApplication; raises PosterWriteError.
void writeCards(const QString& path, Paper paper, const std::vector<CardContent>& cards);

}  // namespace aeon::poster
