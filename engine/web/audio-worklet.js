// The sound output of the browser build: plays the interleaved stereo blocks
// the game's mixer sends from the page, in order, and silence when none is
// waiting (the page keeps a fifth of a second queued while a sound plays).
class SoundOutput extends AudioWorkletProcessor {
  constructor() {
    super();
    this.blocks = [];
    this.offset = 0; // frames of blocks[0] already played
    this.port.onmessage = (e) => { this.blocks.push(e.data); };
  }

  process(inputs, outputs) {
    const out = outputs[0];
    const left = out[0], right = out[1] || out[0];
    for (let i = 0; i < left.length; i++) {
      const block = this.blocks[0];
      if (!block) {
        left[i] = 0;
        right[i] = 0;
        continue;
      }
      left[i] = block[this.offset * 2];
      right[i] = block[this.offset * 2 + 1];
      if (++this.offset * 2 >= block.length) {
        this.blocks.shift();
        this.offset = 0;
      }
    }
    return true;
  }
}

registerProcessor('sound-output', SoundOutput);
