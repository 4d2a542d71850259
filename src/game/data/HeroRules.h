#pragma once

#include "game/data/Hero.h"

namespace gorvane {

/// The highest enhancement, at which an evolution is certain.
constexpr int FULL_ENHANCE = 5;

/// Such a hero serves only to be fed to others.
inline bool isMaterial(const Hero& hero) {
    return hero.type == "Material" || hero.type == "Enhance" || hero.type == "MaterialFix";
}

/// Only these grades are extracted into cubes, and evolve by them.
inline bool hasCubeGrade(const Hero& hero) {
    return hero.grade >= 3 && hero.grade <= 6;
}

/// Grades without a tier of their own count as the first.
constexpr int cubeTier(int grade) {
    return grade >= 3 && grade <= 6 ? grade - 2 : 1;
}

}  // namespace gorvane
