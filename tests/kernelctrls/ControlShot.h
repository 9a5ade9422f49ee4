#pragma once
// One picture of one control for the snapshot tests: a window of the Tarnby sample skin holding the
// control, prepared by the case, drawn into <name>.png in the build tree and compared with the
// reviewed reference of that name (SnapshotCompare.h). The test programs define ORV_SNAPSHOT_DIR
// and ORV_REFERENCE_DIR.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "OneControlWindow.h"
#include "SnapshotCompare.h"

namespace snapshottest {

struct ControlShot {
    friend void PrintTo(const ControlShot& shot, std::ostream* out) { *out << shot.name; }

    const char* name;  // file names: <name>.png
    const char* type;
    int width, height;  // the window's, and the control's
    std::function<void(skintest::OneControlWindow&)> prepare;
};

// The shot's name as the test's name.
inline std::string ShotName(const ::testing::TestParamInfo<ControlShot>& info) { return info.param.name; }

inline void DrawAndCompare(const ControlShot& shot) {
    std::filesystem::create_directories(ORV_SNAPSHOT_DIR);
    const std::filesystem::path snapshot = std::filesystem::path(ORV_SNAPSHOT_DIR) / (std::string(shot.name) + ".png");
    {
        skintest::OneControlWindow ui(shot.type, shot.width, shot.height);
        ASSERT_FALSE(ui.control.IsNull());
        shot.prepare(ui);
        // What the preparation started (layouts, clones, hover) settles before the final drawing.
        ui.Work();
        ui.Ctrl().ReDraw();
        ui.Work();
        ASSERT_TRUE(orvengine::WriteSnapshot(ui.window, snapshot.c_str()));
    }
    ExpectMatchesReference(snapshot, std::filesystem::path(ORV_REFERENCE_DIR) / (std::string(shot.name) + ".png"));
}

}  // namespace snapshottest
