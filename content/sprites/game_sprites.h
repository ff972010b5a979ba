#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace ruzar {

// Every sprite of the interface, painted by code on first use into one shared sheet. White and
// grey sprites are meant to be tinted by their image's colour; `panel` and the level cells are
// drawn sliced (Image::Type::Sliced).
struct GameSprites {
    std::shared_ptr<eng::Texture> sheet;

    std::shared_ptr<eng::Sprite> panel;
    std::shared_ptr<eng::Sprite> buyFace;     // the shop's page button while a skin is for sale
    std::shared_ptr<eng::Sprite> selectFace;  // ... and once it is owned
    std::shared_ptr<eng::Sprite> roundButton;
    std::shared_ptr<eng::Sprite> levelCell;
    std::shared_ptr<eng::Sprite> levelCellDone;
    std::shared_ptr<eng::Sprite> levelCap;
    std::shared_ptr<eng::Sprite> markerDot;
    std::shared_ptr<eng::Sprite> lightRays;

    std::shared_ptr<eng::Sprite> gem;
    std::shared_ptr<eng::Sprite> star;
    std::shared_ptr<eng::Sprite> vibrationOn;
    std::shared_ptr<eng::Sprite> vibrationOff;
    std::shared_ptr<eng::Sprite> musicOn, musicOff;
    std::shared_ptr<eng::Sprite> soundOn, soundOff;
    std::shared_ptr<eng::Sprite> map;
    std::shared_ptr<eng::Sprite> shop;
    std::shared_ptr<eng::Sprite> options;
    std::shared_ptr<eng::Sprite> arrowLeft;
    std::shared_ptr<eng::Sprite> arrowRight;
    std::shared_ptr<eng::Sprite> back;
    std::shared_ptr<eng::Sprite> close;
    std::shared_ptr<eng::Sprite> finger;
};

const GameSprites& gameSprites();

}  // namespace ruzar
