// The voice's worker: the newest sentence arrives last and whole, and going mid-sentence is safe.
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "ui/sentence_synthesis.h"

namespace {

const std::string kLong =
    "Dreißigster Dezember, dreiundzwanzig Uhr neunundfünfzig und neunundvierzig Sekunden. "
    "Pyramiden von Gizeh, vor viertausendfünfhundertachtzig Jahren.";

}  // namespace

class SentenceSynthesisTest : public QObject {
    Q_OBJECT

  private slots:
    // Sentences asked for in a row: those that arrive come in order, each with sound, and the
    // newest is among them, last.
    void newestArrivesLast() {
        std::vector<std::uint64_t> arrived;
        bool silent = false;
        aeon::ui::SentenceSynthesis synthesis(
            [&](std::uint64_t number, std::optional<aeon::Sound> sound) {
                arrived.push_back(number);
                silent = silent || !sound || sound->samples.empty();
            });
        for (std::uint64_t number = 1; number <= 3; ++number) synthesis.request(number, kLong);
        QTRY_VERIFY(!arrived.empty() && arrived.back() == 3);
        QVERIFY(!silent);
        QVERIFY(std::is_sorted(arrived.begin(), arrived.end()));
        QVERIFY(std::adjacent_find(arrived.begin(), arrived.end()) == arrived.end());
    }

    // Gone while a sentence is synthesised (a window closed mid-sentence): it waits for the
    // worker, and nothing arrives afterwards.
    void goneMidSentence() {
        const auto arrivals = std::make_shared<int>(0);
        for (int round = 0; round < 5; ++round) {
            auto synthesis = std::make_unique<aeon::ui::SentenceSynthesis>(
                [arrivals](std::uint64_t, std::optional<aeon::Sound>) { ++*arrivals; });
            synthesis->request(1, kLong);
            synthesis.reset();
        }
        QCoreApplication::processEvents();
        QCOMPARE(*arrivals, 0);
    }
};

QTEST_GUILESS_MAIN(SentenceSynthesisTest)
#include "sentence_synthesis_test.moc"
