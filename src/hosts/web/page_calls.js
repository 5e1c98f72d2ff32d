// The other side of page_calls.h: unpacks the arguments and calls the devices that main.js has made.
mergeInto(LibraryManager.library, {
  $commandsAt: function (address, count) {
    return HEAP32.subarray(address >> 2, (address >> 2) + count * 16);
  },

  pagePixelsPerUnit: function () {
    return Module.screen.pixelsPerUnit;
  },
  pageTextWidth: function (text, font) {
    return Module.screen.textWidth(UTF8ToString(text), font);
  },
  pageRasteriseText: function (image, text, font, size, squeeze, rgb) {
    var made = Module.screen.rasteriseText(HEAP32[image >> 2], UTF8ToString(text), font, size, squeeze, rgb);
    HEAP32.set([made.width, made.height, made.baseline], (image >> 2) + 1);
  },
  pageRasteriseSvg: function (image, svg, width, height) {
    Module.screen.rasteriseSvg(image, UTF8ToString(svg), width, height);
  },
  pageCompose__deps: ['$commandsAt'],
  pageCompose: function (image, commands, count, width, height) {
    Module.screen.compose(image, commandsAt(commands, count), width, height);
  },
  pageRelease: function (image) {
    Module.screen.release(image);
  },
  pagePresent__deps: ['$commandsAt'],
  pagePresent: function (commands, count) {
    Module.screen.present(commandsAt(commands, count));
  },

  pageLoadSound: function (sound, wav, size) {
    Module.speaker.load(sound, HEAPU8.slice(wav, wav + size).buffer);
  },
  pagePlay: function (sound, channel, repeats) {
    Module.speaker.play(sound, channel, repeats);
  },
  pageStop: function (channel) {
    Module.speaker.stop(channel);
  },
  pageSetVolume: function (volume) {
    Module.speaker.setVolume(volume);
  },

  pageRead__deps: ['malloc'],
  pageRead: function (record) {
    var text = Module.records.read(UTF8ToString(record));
    return text === null ? 0 : allocateUTF8(text);
  },
  pageWrite: function (record, text) {
    return Module.records.write(UTF8ToString(record), UTF8ToString(text));
  },
  pageSetAside: function (record) {
    return Module.records.setAside(UTF8ToString(record));
  },

  pageKeepAwake: function (awake) {
    Module.device.keepAwake(awake !== 0);
  },
  pageOpen: function (address) {
    Module.device.open(UTF8ToString(address));
  },
});
