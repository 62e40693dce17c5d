// The audio model: numbered channels with a volume, each playing at most one
// sound at a time. A play request on a channel that is playing or fading out
// starts nothing. A fade-out ends with its channel stopped. The model is the
// truth; a device backend follows it through the AudioSink, and tests read it.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace vx {

enum class ChannelState { Free, Playing, FadingOut };
const char* channelStateName(ChannelState state);

struct AudioRequest {  // one line of the request log
    double timeMs = 0;
    std::string op;        // "play", "volume", "fadeOut", "stop", "stopAll"
    int channel = 0;       // 0 for stopAll
    std::string file;      // play
    float volume = 0;      // play (the channel's volume), volume
    int loops = 0;         // play
    double fadeMs = 0;     // play (fade-in), fadeOut
    bool started = false;  // play: whether it started anything
};

// What a device needs to mirror the model.
class AudioSink {
public:
    virtual ~AudioSink() = default;
    virtual void started(int channel, const std::string& file, int loops) = 0;
    virtual void stopped(int channel) = 0;
    virtual void gainChanged(int channel, float gain) = 0;  // channel volume x fade
};

class Audio {
public:
    static constexpr int kForever = -1;  // loops: 0 plays once, n plays n + 1 times

    // How long one play of a file lasts; files of unknown length last 1000 ms.
    void setDuration(const std::string& file, double ms);

    void setVolume(int channel, float volume);
    float volume(int channel) const;
    bool play(int channel, const std::string& file, int loops = 0, double fadeInMs = 0);
    void fadeOut(int channel, double ms);
    void stop(int channel);
    void stopAll();

    ChannelState state(int channel) const;
    std::string file(int channel) const;  // "" when free
    float gain(int channel) const;        // volume x current fade; 0 when free
    std::vector<int> channels() const;    // every channel ever used, ascending
    const std::vector<AudioRequest>& log() const { return log_; }

    void setSink(AudioSink* sink) { sink_ = sink; }

    // Engine use: advances the model's clock (requests are stamped with it),
    // ends finished sounds and fades, and tells the sink of gain changes.
    void update(double nowMs);

private:
    struct Channel {
        float volume = 1;
        ChannelState state = ChannelState::Free;
        std::string file;
        int loops = 0;
        double startMs = 0, endMs = 0;  // endMs < 0: forever
        double fadeInMs = 0;
        double fadeOutStartMs = 0, fadeOutMs = 0;
        float fadeOutFrom = 1;  // fade factor when the fade-out began
        float sentGain = -1;    // last gain told to the sink
    };
    Channel& channel(int ch);
    AudioRequest& record(const char* op, int ch);
    double duration(const std::string& file) const;
    void finish(int ch, Channel& c);
    float fadeFactor(const Channel& c) const;
    float currentGain(const Channel& c) const;
    void notifyGain(int ch, Channel& c);

    std::map<int, Channel> channels_;
    std::map<std::string, double> durations_;
    std::vector<AudioRequest> log_;
    AudioSink* sink_ = nullptr;
    double now_ = 0;
};

}  // namespace vx
