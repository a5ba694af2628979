// Volumes and gains live in 0..1; anything else (NaN included) is pulled into range.
#pragma once

namespace stage {

inline float clampVolume(float volume)
{
    if (!(volume > 0.0f)) return 0.0f;
    return volume > 1.0f ? 1.0f : volume;
}

}  // namespace stage
