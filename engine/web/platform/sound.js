// Sound: the game's mix sent to an AudioWorklet (engine/web/audio-worklet.js),
// kept a little ahead of the speaker while something plays.
(function (hw) {
  'use strict';

  let audio = null, node = null, queuedEnd = 0, pump = 0, audioFailed = false;

  // Browsers start sound only from a gesture: the first touch opens it.
  hw.startAudio = function () {
    if (audio || audioFailed) {
      if (audio && audio.state === 'suspended') audio.resume();
      return;
    }
    const Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx || !Ctx.prototype || typeof AudioWorkletNode !== 'function') { audioFailed = true; return; }
    try {
      audio = new Ctx({ sampleRate: 48000, latencyHint: 'interactive' });
    } catch (e) {
      audioFailed = true;
      console.warn('Sound is off: ' + e);
      return;
    }
    audio.audioWorklet.addModule('audio-worklet.js').then(function () {
      node = new AudioWorkletNode(audio, 'sound-output', { outputChannelCount: [2] });
      node.connect(audio.destination);
    }).catch(function (e) {
      audioFailed = true;
      console.warn('Sound is off: ' + e);
    });
    audio.resume();
  };

  function audible() { return !!(node && audio && audio.state === 'running'); }

  hw.audioQueued = function () {
    if (!audible()) return 0;
    return Math.max(0, Math.round((queuedEnd - audio.currentTime) * audio.sampleRate));
  };

  // Blocks of the mix sent to the worklet so far.
  hw.audioBlocks = 0;
  hw.audioPush = function (ptr, frames, rate) {
    if (!audible()) return;
    hw.audioBlocks++;
    const samples = HEAPF32.slice(ptr >> 2, (ptr >> 2) + frames * 2);
    node.port.postMessage(samples, [samples.buffer]);
    queuedEnd = Math.max(queuedEnd, audio.currentTime) + frames / rate;
  };

  // While a sound plays the mix is kept ahead of the speaker; when the last
  // one ends and its samples are out, the timer stops.
  hw.startAudioPump = function () {
    if (pump) return;
    const run = function () {
      if (!hw.exported('hw_audio_pump')(audible() ? 1 : 0)) { clearInterval(pump); pump = 0; }
    };
    pump = setInterval(run, 25);
    run();
  };
})(Module.hw);
