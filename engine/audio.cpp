/*
 * Tracks numbered sound channels by the clock alone: a channel is free, playing or fading out, and
 * it ends at its computed end time or when its fade is over, whether or not a sink is there to
 * make it heard. Requests that pass their checks are logged even if they change nothing. update()
 * moves the time forward, frees the channels that are done and passes new gains to the sink; calls
 * between two updates all work with the time of the last one.
 */
#include "engine/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/quoted.h"

namespace vx {
namespace {

// Stands in for files with no length set, so their sounds still come to an end.
constexpr double kUnknownDurationMs = 1000;

// Channel 0 stands for "every channel" in the log, so real channels start at 1.
bool isChannel(int ch, const char* op) {
    if (ch >= 1) return true;
    LogStream("audio") << op << " on channel " << ch << " ignored: channels are numbered from 1";
    return false;
}

// NaN fails the first comparison, so it becomes 0 like negative and infinite times. A 0 later
// means no fade-in, or a stop at once.
double fadeTime(double ms, const char* what, int ch) {
    if (ms >= 0 && std::isfinite(ms)) return ms;
    LogStream("audio") << what << " of " << ms << " ms on channel " << ch << " is invalid; using none";
    return 0;
}

}  // namespace

const char* channelStateName(ChannelState state) {
    switch (state) {
        case ChannelState::Free: return "free";
        case ChannelState::Playing: return "playing";
        case ChannelState::FadingOut: return "fadingOut";
    }
    return "unknown";
}

void Audio::setDuration(const std::string& file, double ms) {
    if (ms > 0 && std::isfinite(ms)) {
        durations_[file] = ms;
        return;
    }
    LogStream("audio") << "duration of " << ms << " ms for " << quoted(file) << " ignored";
}

double Audio::duration(const std::string& file) const {
    auto it = durations_.find(file);
    return it == durations_.end() ? kUnknownDurationMs : it->second;
}

// Creates the channel on first use. finish() frees a channel without erasing it, so its volume
// holds for the next sound.
Audio::Channel& Audio::channel(int ch) { return channels_[ch]; }

// Fills in what all requests share; the caller adds the rest through the reference.
AudioRequest& Audio::record(const char* op, int ch) {
    AudioRequest& r = log_.emplace_back();
    r.timeMs = now_;
    r.op = op;
    r.channel = ch;
    return r;
}

void Audio::setVolume(int ch, float volume) {
    if (!isChannel(ch, "volume")) return;
    // clamp would let NaN through, so it is turned into 0 first. NaN differs from every value, so
    // the check below still logs it.
    float v = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (v != volume)
        LogStream("audio") << "volume " << volume << " on channel " << ch << " is outside 0..1; using " << v;
    Channel& c = channel(ch);
    c.volume = v;
    record("volume", ch).volume = v;
    notifyGain(ch, c);
}

// A channel not used yet reports the default volume and is not created by asking.
float Audio::volume(int ch) const {
    auto it = channels_.find(ch);
    return it == channels_.end() ? Channel{}.volume : it->second.volume;
}

bool Audio::play(int ch, const std::string& file, int loops, double fadeInMs) {
    if (!isChannel(ch, "play")) return false;
    if (file.empty()) {
        LogStream("audio") << "play on channel " << ch << " ignored: no file given";
        return false;
    }
    if (loops < kForever) {
        LogStream("audio") << "loop count " << loops << " on channel " << ch << " is invalid; playing once";
        loops = 0;
    }
    fadeInMs = fadeTime(fadeInMs, "fade-in", ch);

    Channel& c = channel(ch);
    // A busy channel, even one fading out, turns the request down: it is logged with started false
    // and the current sound goes on.
    const bool starts = c.state == ChannelState::Free;
    AudioRequest& r = record("play", ch);
    r.file = file;
    r.volume = c.volume;
    r.loops = loops;
    r.fadeMs = fadeInMs;
    r.started = starts;
    if (!starts) return false;

    c.state = ChannelState::Playing;
    c.file = file;
    c.loops = loops;
    c.startMs = now_;
    // loops counts the repeats after the first pass: a 400 ms sound with 2 loops, started at 1000,
    // ends at 2200. An end of -1 means it has none.
    c.endMs = loops == kForever ? -1 : now_ + duration(file) * (double(loops) + 1);
    c.fadeInMs = fadeInMs;
    // No real gain is negative, so notifyGain() below is sure to send one for the new sound, even
    // if it equals the last sound's.
    c.sentGain = -1;
    if (sink_) sink_->started(ch, file, loops);
    notifyGain(ch, c);
    return true;
}

void Audio::fadeOut(int ch, double ms) {
    if (!isChannel(ch, "fadeOut")) return;
    ms = fadeTime(ms, "fade-out", ch);
    record("fadeOut", ch).fadeMs = ms;
    auto it = channels_.find(ch);
    // A free channel has nothing to fade; one already fading keeps its own schedule.
    if (it == channels_.end() || it->second.state != ChannelState::Playing) return;
    Channel& c = it->second;
    // Finishing at once also keeps fadeFactor() from dividing by a zero length.
    if (ms == 0) {
        finish(ch, c);
        return;
    }
    // Taken before the state changes, since fadeFactor() goes by the state. A sound halfway
    // through its fade-in fades out from 0.5, without a jump.
    c.fadeOutFrom = fadeFactor(c);
    c.fadeOutStartMs = now_;
    c.fadeOutMs = ms;
    c.state = ChannelState::FadingOut;
}

void Audio::stop(int ch) {
    if (!isChannel(ch, "stop")) return;
    record("stop", ch);
    auto it = channels_.find(ch);
    if (it != channels_.end() && it->second.state != ChannelState::Free) finish(ch, it->second);
}

void Audio::stopAll() {
    record("stopAll", 0);
    for (auto& [ch, c] : channels_) {
        if (c.state != ChannelState::Free) finish(ch, c);
    }
}

// Callers check that the channel is busy first, so the sink is not told of a stop on a free one.
void Audio::finish(int ch, Channel& c) {
    c.state = ChannelState::Free;
    c.file.clear();
    if (sink_) sink_->stopped(ch);
}

ChannelState Audio::state(int ch) const {
    auto it = channels_.find(ch);
    return it == channels_.end() ? ChannelState::Free : it->second.state;
}

std::string Audio::file(int ch) const {
    auto it = channels_.find(ch);
    return it == channels_.end() ? std::string() : it->second.file;
}

float Audio::gain(int ch) const {
    auto it = channels_.find(ch);
    return it == channels_.end() ? 0.0f : currentGain(it->second);
}

std::vector<int> Audio::channels() const {
    std::vector<int> used;
    for (const auto& entry : channels_) used.push_back(entry.first);
    return used;
}

// The fade's share of the gain, 0 to 1, before volume. A fade-out from 0.5 that began at 1000 and
// lasts 400 ms gives 0.5 * 0.75 = 0.375 at 1100.
float Audio::fadeFactor(const Channel& c) const {
    if (c.state == ChannelState::FadingOut)
        return c.fadeOutFrom * float(std::max(0.0, 1 - (now_ - c.fadeOutStartMs) / c.fadeOutMs));
    if (c.fadeInMs > 0) return float(std::min(1.0, (now_ - c.startMs) / c.fadeInMs));
    return 1;
}

float Audio::currentGain(const Channel& c) const {
    return c.state == ChannelState::Free ? 0 : c.volume * fadeFactor(c);
}

void Audio::notifyGain(int ch, Channel& c) {
    if (c.state == ChannelState::Free) return;
    float g = currentGain(c);
    // update() comes here for each channel that goes on sounding, so an unchanged gain is not sent
    // again.
    if (g == c.sentGain) return;
    c.sentGain = g;
    if (sink_) sink_->gainChanged(ch, g);
}

void Audio::update(double nowMs) {
    now_ = std::max(now_, nowMs);  // the clock never runs backwards
    for (auto& [ch, c] : channels_) {
        if (c.state == ChannelState::Free) continue;
        // A negative endMs never counts as reached, so a sound looping forever ends only by a
        // fade-out or a stop. Any other sound whose end comes during its fade-out ends there.
        bool soundEnded = c.endMs >= 0 && now_ >= c.endMs;
        bool fadeEnded = c.state == ChannelState::FadingOut && now_ >= c.fadeOutStartMs + c.fadeOutMs;
        if (soundEnded || fadeEnded)
            finish(ch, c);
        else
            notifyGain(ch, c);
    }
}

}  // namespace vx
