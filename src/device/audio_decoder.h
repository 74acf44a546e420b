#pragma once

#include <memory>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/media/clips.h"

namespace VostDigital {

enum class AudioType { Unknown, Wav, Mpeg, OggVorbis, Aiff };

// By MIME type, blind to case.
AudioType AudioTypeOf(std::string_view contentType);

// Decodes a sound file, over several frames if it is long; the bytes have to last that long. Throws
// when they are no sound, or not of the given type. With an unknown type, any of the others will
// do.
Task<std::shared_ptr<AudioClip>> DecodeAudio(AudioType type, std::string_view bytes);

}  // namespace VostDigital
