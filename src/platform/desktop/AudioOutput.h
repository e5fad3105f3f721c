#pragma once

#include <memory>

#include <QTimer>

#include "platform/Signal.h"

class QAudioSink;
class QIODevice;

/// Plays the mixer on the default audio device. The device is open only while something sounds; having none is fine.
class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();

private:
    void Feed();
    bool Open();
    void Close();

    std::unique_ptr<QAudioSink> sink;
    QIODevice* stream = nullptr;
    int silentFeeds = 0;
    QTimer feedTimer;
    Subscription sourceStarted;
};
