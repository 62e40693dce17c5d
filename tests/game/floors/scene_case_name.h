// Parameterised floor cases named after their scene, so ctest and
// --gtest_filter show "LevelDecLevel12Dec" for the case that plays it.
#pragma once
#include <gtest/gtest.h>

#include <string>

namespace floortest {

// A scene's name as a test name: "Levels.Level30" -> "LevelsLevel30".
inline std::string sceneCaseName(std::string scene) {
    std::erase(scene, '.');
    return scene;
}

// Names a case by its `scene`, or by its record's scene where it holds a record.
struct NamedByScene {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        if constexpr (requires { info.param.scene; })
            return sceneCaseName(info.param.scene);
        else
            return sceneCaseName(info.param.record.sceneName);
    }
};

}  // namespace floortest
