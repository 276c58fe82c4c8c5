/*
 * Decides what a timer tick does purely from the values passed in; no state is kept here, so the
 * caller must carry the returned grid step or counter over to the next tick.
 */
#include "app/timer_logic.h"

#include "base/convert.h"
#include "base/numeric.h"
#include "base/text.h"
#include "render/frame_plan.h"

namespace vextal::app {

ProgressiveStep end_progressive_pass(int64_t nresolution) {
  const bool stop = render::refine_contour_step(nresolution);
  return {nresolution, stop};
}

Timer1Tick timer1_tick(bool Qsplash, bool amino_chart_checked, bool Qdrawmolecule) {
  if (Qsplash) return Timer1Tick::ShowSplash;
  if (amino_chart_checked) return Timer1Tick::DrawAminoChart;
  if (Qdrawmolecule) return Timer1Tick::Redraw;
  return Timer1Tick::Stop;
}

RedrawTick redraw_tick(int64_t irefresh) {
  RedrawTick t;
  t.irefresh = irefresh + 1;
  t.refresh = t.irefresh < 3 || t.irefresh % 10 == 0;
  // Wrapping to 10 rather than 0 keeps the refreshes for values below 3 from recurring.
  if (t.irefresh > 32000) t.irefresh = 10;
  return t;
}

}  // namespace vextal::app
