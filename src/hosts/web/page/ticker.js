const TICK = 1000 / 30;

/** Less than half a frame at 120 Hz: a frame that comes this early still counts as on time. */
const SLACK = 4;

/** Says of each of the screen's frames, by its time in ms, whether it brings a tick. Lost time stays lost. */
export function makeTicker() {
  let due = 0;
  return (now) => {
    if (now < due - SLACK) return false;
    due = (now - due > TICK / 2 ? now : due) + TICK;
    return true;
  };
}
