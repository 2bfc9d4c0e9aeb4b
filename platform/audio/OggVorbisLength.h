// The length of an OGG Vorbis file from its container alone: the sample rate in the stream's
// identification header and the granule position (the sample count) of its last page. Every
// page is walked, so a cut-short or garbled file is caught; the audio packets themselves are
// not decoded. Only the first logical stream counts.
#pragma once

#include <span>

#include "audio/SoundFileProbe.h"

namespace platform {

ProbedLength OggVorbisLength(std::span<const unsigned char> bytes);

}  // namespace platform
