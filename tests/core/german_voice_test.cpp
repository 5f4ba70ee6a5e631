// The German voice speaks again and again in one process, as the presentation has it do.
#include "core/files/german_voice.h"

#include <gtest/gtest.h>

namespace aeon {
namespace {

TEST(GermanVoice, SpeaksOneSentenceAfterAnother) {
    for (const char* sentence : {"Pyramiden von Gizeh.", "Ende der letzten Eiszeit.", "Heute."}) {
        const Sound sound = speakGerman({sentence});
        EXPECT_GT(sound.seconds(), 0.3) << sentence;
        EXPECT_LT(sound.seconds(), 5) << sentence;
    }
}

}  // namespace
}  // namespace aeon
