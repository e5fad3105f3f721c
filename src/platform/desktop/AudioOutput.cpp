/*
 * Pulls samples from the mixer on a timer and writes them to a Qt audio sink. A starting source
 * starts the timer, the first feed opens the device, and a spell of silence or a failure closes it
 * and stops the timer until another source starts.
 */
#include "platform/desktop/AudioOutput.h"

#include <QAudioSink>
#include <QMediaDevices>

#include "platform/Audio.h"

namespace {

constexpr int FEED_MILLISECONDS = 25;
constexpr int BUFFER_MICROSECONDS = 150'000;
// 2000 / 25 = 80 feeds, about two seconds of silence.
constexpr int SILENT_FEEDS_BEFORE_CLOSING = 2000 / FEED_MILLISECONDS;

}  // namespace

AudioOutput::AudioOutput() {
    feedTimer.setInterval(FEED_MILLISECONDS);
    feedTimer.callOnTimeout([this] { Feed(); });
    sourceStarted = AudioMixer::instance->sourceStarted.Subscribe([this] {
        // Starting a running timer again would restart its interval and put off the next feed.
        if (!feedTimer.isActive()) {
            feedTimer.start();
        }
    });
}

AudioOutput::~AudioOutput() = default;

void AudioOutput::Feed() {
    silentFeeds = AudioMixer::instance->IsSilent() ? silentFeeds + 1 : 0;
    // The order matters: Open runs only when there is no sink, and the state is read only once
    // there is one.
    if (silentFeeds > SILENT_FEEDS_BEFORE_CLOSING || (!sink && !Open()) || sink->state() == QAudio::StoppedState) {
        Close();
        return;
    }
    // Asks for just as many samples as the sink has room for, so a late tick is made up by a
    // larger feed.
    std::vector<std::int16_t> samples(sink->bytesFree() / sizeof(std::int16_t));
    AudioMixer::instance->Mix(samples);
    const auto bytes = std::as_bytes(std::span(samples));
    stream->write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

bool AudioOutput::Open() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        return false;
    }
    QAudioFormat format;
    format.setSampleRate(AudioMixer::SAMPLE_RATE);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    sink = std::make_unique<QAudioSink>(device, format);
    sink->setBufferSize(format.bytesForDuration(BUFFER_MICROSECONDS));
    // The sink owns the returned device, so Close must drop this pointer along with the sink.
    stream = sink->start();
    return stream != nullptr;
}

void AudioOutput::Close() {
    feedTimer.stop();
    sink.reset();
    stream = nullptr;
}
