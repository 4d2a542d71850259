/*
 * Draws a portrait with its name plate and grade band in one of several sizes, plain, gray or
 * white. The portrait is either port_ itself or the filtered copy in filter_, and setData ends by
 * returning to the plain one. A filter therefore has to be set after setData, and again after
 * transVertical.
 */
#include "game/display/object/HeroPort.h"

#include <cmath>

#include "game/data/Hero.h"
#include "platform/display/ClipLibrary.h"
#include "quernkit/display/FilteredObject.h"

namespace gorvane {
namespace {

const ClipClass<HeroPort> HERO_PORT("HeroPort");

struct Preset {
    int side;
    int name_w, name_h;
    /// 0 leaves the band's size alone.
    int band_w, band_h;
    int name_y, band_y;
};

// In the order of Size, TINY to LARGEST, since applySize uses that value as the index.
constexpr Preset PRESETS[] = {
    {94, 136, 32, 86, 17, 33, 49}, {118, 170, 40, 108, 22, 45, 64}, {162, 162, 38, 120, 24, 60, 84},
    {170, 170, 40, 0, 0, 61, 87},  {178, 178, 42, 0, 0, 67, 93},
};

void resize(DisplayObject& part, double width, double height) {
    part.setWidth(width);
    part.setHeight(height);
}

}  // namespace

// The filtered copy is added last and would cover the name and the grade, so both are brought back
// to the front. The offset of -106 is half the first size of 212, which centres the copy on the
// origin.
HeroPort::HeroPort() : Clip("HeroPort"), filter_(add<FilteredObject>(-106, -106)) {
    child("mc_name").bringToFront();
    child("mc_grade").bringToFront();
}

void HeroPort::setData(int image, int, int size, int stars, bool show_stars) {
    image_ = image;
    setFrame("port", image);
    setFrame("mc_name", image);
    setFrame("mc_grade/star", stars);
    show("mc_grade", image != NO_PORTRAIT && size != WITHOUT_BAND);
    show("mc_grade/star", show_stars);
    applySize(size);
    resetFilter();
}

void HeroPort::setHero(const Hero& hero, Size size) {
    setData(hero.image, 0, size, hero.grade);
}

void HeroPort::applySize(int size) {
    // UNCHANGED and WITHOUT_BAND lie past the end of the table and so leave every size as it is.
    if (size < 0 || size >= std::ssize(PRESETS)) return;
    const Preset& preset = PRESETS[size];
    DisplayObject& plate = child("mc_name");
    DisplayObject& band = child("mc_grade");
    resize(port_, preset.side, preset.side);
    resize(child("mc_blank_slot"), preset.side, preset.side);
    resize(plate, preset.name_w, preset.name_h);
    if (preset.band_w != 0) resize(band, preset.band_w, preset.band_h);
    plate.y = preset.name_y;
    band.y = preset.band_y;
}

void HeroPort::setGrayscale() {
    if (image_ > 0) filter_.setGrayscale(port_);
    // Only the filtered copy may show, and for the empty slot, image 0, there is none.
    port_.visible = false;
}

void HeroPort::setWhite() {
    if (image_ > 0) filter_.setWhite(port_);
    port_.visible = false;
}

void HeroPort::resetFilter() {
    filter_.reset();
    port_.visible = image_ > 0;
}

void HeroPort::transVertical() {
    // Forcing the sign to minus, rather than flipping it, keeps these parts mirrored when called
    // again.
    for (DisplayObject* part : {&port_, &child("mc_blank_slot")}) part->scale_x = -std::abs(part->scale_x);
    filter_.turnScaleX();
    resetFilter();
}

void HeroPort::hideBg() {
    hide("mc_blank_slot");
}

}  // namespace gorvane
