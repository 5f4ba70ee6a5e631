// The classroom kit from the calendar window: the events it shows as cards to print and cut, and
// their places on a time rope of the length the teacher gives.
#pragma once

#include <QDialog>
#include <vector>

#include "core/model/dated_event.h"
#include "core/model/rope_length.h"

class QTableWidget;
class QLineEdit;
class QLabel;

namespace aeon::ui {

// Writes one card per event into the PDF at `path` (A4, fronts and mirrored backs), with their
// places on `rope` where given. Shows a message and returns false where nothing was written.
bool writeCardsTo(QWidget* parent, const QString& path, const std::vector<DatedEvent>& events,
                  const RegionalSettings& settings, std::optional<RopeLength> rope = {});
// "Karten drucken…": asks for the file, then writes the cards.
void printCards(QWidget* parent, const std::vector<DatedEvent>& events,
                const RegionalSettings& settings);

// "Zeitseil…": a length typed as people write it ("46 m", "4600cm"), and each event's distance
// from the start and the end of the rope, as the command line's --rope lists them.
class RopeDialog : public QDialog {
    Q_OBJECT

  public:
    RopeDialog(QWidget* parent, std::vector<DatedEvent> events, RegionalSettings settings);

  private:
    void showRope();

    std::vector<DatedEvent> events_;
    RegionalSettings settings_;
    QLineEdit* length_;
    QLabel* problem_;
    QTableWidget* table_;
};

}  // namespace aeon::ui
