// Where the report log goes: beside a program of the user's own, never among the system's programs.
#include <gtest/gtest.h>

#include <QString>

#include "app/crash_reporter.h"

namespace {

TEST(ReportLocation, SystemFoldersKeepNoLog) {
    struct Case {
        const char* folder;
        bool systemWide;
    };
    for (const Case& c : {Case{"/usr/bin", true}, Case{"/usr/local/bin", true},
                          Case{"/usr/lib/aeonarium", true}, Case{"/home/anna/aeonarium", false},
                          Case{"/opt/usr/bin", false}, Case{"/usrlocal/bin", false}}) {
        EXPECT_EQ(aeon::app::installedSystemWide(QString::fromUtf8(c.folder)), c.systemWide)
            << c.folder;
    }
}

}  // namespace
