// Cards and the time rope in the window, through the same core and drawing as the command line.
#include "ui/classroom_kit.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/model/time_rope.h"
#include "poster/card_content.h"
#include "poster/card_export.h"
#include "poster/file_writing.h"
#include "poster/qt_values.h"
#include "ui/file_choice.h"

namespace aeon::ui {
namespace {

// One title for the empty-selection warning, the write-failure warning and the file dialog, so all
// three read as the same action.
const QString kCardsTitle = QStringLiteral("Karten drucken");

}  // namespace

// Refuses an empty selection before the file is touched, so no empty PDF is produced. Otherwise it
// builds the card contents from the events, the optional rope and the settings, and writes them on
// A4. Only PosterWriteError is caught, and its text is shown as it is. The result is true only
// when writeCards returned without throwing.
bool writeCardsTo(QWidget* parent, const QString& path, const std::vector<DatedEvent>& events,
                  const RegionalSettings& settings, std::optional<RopeLength> rope) {
    if (events.empty()) {
        QMessageBox::warning(parent, kCardsTitle,
                             QStringLiteral("Keine Karten geschrieben: Die Auswahl enthält kein "
                                            "Ereignis."));
        return false;
    }
    try {
        poster::writeCards(path, poster::Paper::A4, poster::cardContents(events, rope, settings));
    } catch (const poster::PosterWriteError& error) {
        QMessageBox::warning(parent, kCardsTitle, QString::fromStdString(error.what()));
        return false;
    }
    return true;
}

void printCards(QWidget* parent, const std::vector<DatedEvent>& events,
                const RegionalSettings& settings) {
    const QString path = askFileToSave(parent, kCardsTitle, QStringLiteral("karten.pdf"),
                                       QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    // An empty path means the dialog was cancelled, so nothing is written and no message is shown.
    // No rope is passed here, and the result is not used.
    if (!path.isEmpty()) writeCardsTo(parent, path, events, settings);
}

// The events and settings are taken by value and moved in, so the dialog keeps its own copy
// whatever the window does afterwards. The length field starts at "46 m", and showRope runs at the
// end of construction, so the table is already filled when the dialog opens.
RopeDialog::RopeDialog(QWidget* parent, std::vector<DatedEvent> events, RegionalSettings settings)
    : QDialog(parent),
      events_(std::move(events)),
      settings_(std::move(settings)),
      length_(new QLineEdit(QStringLiteral("46 m"), this)),
      problem_(new QLabel(this)),
      table_(new QTableWidget(this)) {
    setObjectName(QStringLiteral("rope"));
    setWindowTitle(QStringLiteral("Zeitseil"));
    length_->setObjectName(QStringLiteral("ropeLength"));
    problem_->setObjectName(QStringLiteral("ropeProblem"));
    table_->setObjectName(QStringLiteral("ropeTable"));
    problem_->setWordWrap(true);
    problem_->setTextFormat(Qt::PlainText);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Länge des Seils:"), length_);
    // Five columns, matching the five texts that showRope puts in each row. Changing one of them
    // means changing the other.
    table_->setColumnCount(5);
    table_->setHorizontalHeaderLabels({QStringLiteral("Ereignis"), QStringLiteral("Alter"),
                                       QStringLiteral("Zeitpunkt im Modelljahr"),
                                       poster::toQt(kFromRopeStart), poster::toQt(kToRopeEnd)});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setAccessibleName(QStringLiteral("Zeitseil"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(table_, 1);
    layout->addWidget(buttons);
    // Every text change, typed or set, measures the rope again through showRope.
    connect(length_, &QLineEdit::textChanged, this, [this] { showRope(); });
    resize(820, 520);
    showRope();
}

// Every keystroke measures anew: a length that cannot be read says why and empties the table.
void RopeDialog::showRope() {
    const RopeLengthReading reading = readRopeLength(length_->text().toStdString(), settings_);
    // The label does double duty. It shows the rope title when the reading has no problem, and the
    // reason the length could not be read when it has one.
    problem_->setText(poster::toQt(reading.problem.empty() ? ropeTitle(reading.length, settings_)
                                                           : reading.problem));
    // Setting the row count to zero on a problem clears the old rows. A valid length sizes the
    // table to one row per event, and the loop below fills every cell anew.
    table_->setRowCount(reading.problem.empty() ? static_cast<int>(events_.size()) : 0);
    if (!reading.problem.empty()) return;
    const auto text = [this](RopeDistance d) { return ropeDistanceText(d, settings_); };
    for (std::size_t row = 0; row < events_.size(); ++row) {
        const DatedEvent& event = events_[row];
        const auto cells = ropeCells(reading.length, event.second, text);
        // The first three columns come straight from the event. The last two are the distances
        // from the start and from the end of the rope, as computed by ropeCells.
        const std::string texts[] = {event.name, event.age, event.when, cells[0], cells[1]};
        for (int column = 0; column < 5; ++column) {
            auto* item = new QTableWidgetItem(poster::toQt(texts[column]));
            // Only the two distance columns are right-aligned, so their numbers line up.
            if (column >= 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(static_cast<int>(row), column, item);
        }
    }
}

}  // namespace aeon::ui
