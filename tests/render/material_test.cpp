/*
 * Checks that a material keeps a texture set under its main slot's name, and answers an unknown
 * name with a message on stderr while the main texture stays as it was.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(Material, TheMainSlotTakesATextureAndAnotherNameIsRefusedAndSaid) {
    eng::Material material("Sand");
    const auto texture = std::make_shared<eng::Texture>("sand", 2, 2);
    material.setTexture("_MainTex", texture);
    EXPECT_EQ(material.getTexture("_MainTex"), texture);

    // Capturing has to start before the refused call.
    testing::internal::CaptureStderr();
    material.setTexture("_BumpMap", std::make_shared<eng::Texture>("bumps", 2, 2));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("material 'Sand' has no slot \"_BumpMap\""), std::string::npos) << said;
    EXPECT_EQ(material.mainTexture, texture);
}

}  // namespace
