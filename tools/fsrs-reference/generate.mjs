// Writes the reference table that tests/core/tst_fsrs.cpp replays: review sequences scheduled by
// ts-fsrs (pinned in package-lock.json), one line per review.
//
// To regenerate (needs Node.js 20 and the npm registry; the test run needs neither):
//   cd tools/fsrs-reference && npm ci && npm run generate
// which writes tests/core/data/fsrs-reference.tsv. Commit the table with the change that needs it.
//
// Every review happens at noon UTC on a whole day, so ts-fsrs counts the same whole calendar days
// between reviews as the program does. The scheduler runs as the program's does: FSRS-6 default
// parameters, desired retention 0.9, no fuzz, no same-day steps, maximum interval 36500 days.

import { createEmptyCard, fsrs, Rating, State, FSRSVersion } from 'ts-fsrs';

const scheduler = fsrs({
  request_retention: 0.9,
  maximum_interval: 36500,
  enable_fuzz: false,
  enable_short_term: false,
});

const DAY = 24 * 60 * 60 * 1000;
const START = Date.UTC(2024, 0, 1, 12, 0, 0);

const A = Rating.Again, H = Rating.Hard, G = Rating.Good, E = Rating.Easy;
const RATINGS = [A, H, G, E];
const NAMES = { [A]: 'again', [H]: 'hard', [G]: 'good', [E]: 'easy' };

// A step is [when, rating]. `when` is a whole number of days after the last review, or a timing
// relative to the interval the last review gave: 'due' (on the due day), 'same' (the day of the
// last review), 'day1' (the day after it), 'late2' / 'late3' / 'late10' (that many intervals).
// The interval is the program's: Again brings a card back the next day, and no interval is longer
// than 36500 days (ts-fsrs keeps the post-lapse interval and may pass the maximum by a day or two
// when it spreads Hard, Good and Easy apart; the table keeps its own figures).
function elapsedFor(when, lastInterval) {
  if (typeof when === 'number') return when;
  switch (when) {
    case 'due': return lastInterval;
    case 'same': return 0;
    case 'day1': return 1;
    case 'late2': return 2 * lastInterval;
    case 'late3': return 3 * lastInterval;
    case 'late10': return 10 * lastInterval;
  }
  throw new Error(`unknown timing ${when}`);
}

const sequences = [];
function add(name, steps) {
  if (sequences.some((s) => s.name === name)) throw new Error(`duplicate sequence ${name}`);
  sequences.push({ name, steps });
}
const due = (...ratings) => ratings.map((r) => ['due', r]);

// Every rating of a new card and every rating after each first rating.
for (const first of RATINGS) {
  for (const second of RATINGS)
    add(`new ${NAMES[first]} then ${NAMES[second]}`, due(first, second));
}

// A learned card (three good reviews on time), then every pair of ratings on time: this covers
// every rating after every rating of a learned card, after a lapse included.
const learned = due(G, G, G);
for (const r1 of RATINGS) {
  for (const r2 of RATINGS)
    add(`learned ${NAMES[r1]} then ${NAMES[r2]}`, [...learned, ...due(r1, r2)]);
}
// After two lapses in a row, and after a lapse that followed a long run of good reviews.
for (const r of RATINGS) {
  add(`two lapses then ${NAMES[r]}`, [...learned, ...due(A, A, r)]);
  add(`lapse after a long run then ${NAMES[r]}`, [...due(G, G, G, G, G, G, E, G), ...due(A, r, G)]);
}

// Early and late reviews of a learned card and of a card after its first rating.
const TIMINGS = ['same', 'day1', 'due', 'late2', 'late3', 'late10'];
for (const when of TIMINGS) {
  for (const r of RATINGS) {
    add(`learned ${when} ${NAMES[r]}`, [...learned, [when, r], ['due', G]]);
    if (when !== 'due') // on the due day it is 'new good then ...' above
      add(`first good ${when} ${NAMES[r]}`, [['due', G], [when, r]]);
  }
}

// Long gaps: a year, ten years, the maximum interval and past it.
for (const gap of [365, 1000, 3650, 36500, 40000, 100000]) {
  for (const r of RATINGS)
    add(`gap of ${gap} days ${NAMES[r]}`, [...due(G, G), [gap, r], ['due', G]]);
}

// A weak card after a long gap, where forgetting would otherwise leave it more stable than before.
for (const first of [A, H]) {
  for (const gap of [365, 3650]) {
    for (const r of RATINGS)
      add(`first ${NAMES[first]} gap of ${gap} days ${NAMES[r]}`,
        [['due', first], [gap, r], ['due', G]]);
  }
}

// Long sequences, where accumulated error would show.
add('good on the due day', due(...Array(30).fill(G)));
add('easy on the due day up to the maximum', due(...Array(22).fill(E)));
add('hard on the due day', due(...Array(25).fill(H)));
add('again every day', Array(20).fill([1, A]));
add('good on the same day', [['due', G], ...Array(20).fill(['same', G])]);
add('good and again in turn', due(...Array(24).fill(0).map((_, i) => (i % 2 ? A : G))));
add('easy then forgotten for years',
  [...due(E, E, E, E, E), [5000, A], ...due(...Array(15).fill(G))]);

// Seeded mixtures of ratings and timings, so that regeneration gives the same table.
let seed = 20240101;
function random() {
  seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
  return seed / 4294967296;
}
const pick = (items) => items[Math.floor(random() * items.length)];
for (let n = 1; n <= 8; ++n) {
  const steps = [];
  const length = 20 + Math.floor(random() * 21);
  for (let i = 0; i < length; ++i) {
    const when = random() < 0.15 ? Math.floor(random() * 400) : pick(TIMINGS);
    // Mostly right answers, as in a real test.
    const u = random();
    const rating = u < 0.2 ? A : u < 0.35 ? H : u < 0.9 ? G : E;
    steps.push([when, rating]);
  }
  add(`mixed ${n}`, steps);
}

const out = [];
out.push(`# FSRS-6 review sequences scheduled by ts-fsrs ${FSRSVersion};`);
out.push('# made by tools/fsrs-reference (see generate.mjs there for how to regenerate).');
out.push('# One line per review. elapsed: whole days since the previous review (0 for the first).');
out.push('# retrievability: the chance of recall just before the review (0 for a new card).');
out.push('# stability, difficulty, reps, lapses, interval: the card after the review.');
out.push('# interval is ts-fsrs\'s own, also after Again and past 36500 days.');
out.push(['sequence', 'step', 'elapsed', 'rating', 'retrievability', 'stability', 'difficulty',
  'reps', 'lapses', 'interval'].join('\t'));

for (const { name, steps } of sequences) {
  let card = createEmptyCard(new Date(START));
  let now = START;
  let lastInterval = 0;
  steps.forEach(([when, rating], index) => {
    const elapsed = index === 0 ? 0 : elapsedFor(when, lastInterval);
    now += elapsed * DAY;
    const r =
      card.state === State.New ? 0 : scheduler.get_retrievability(card, new Date(now), false);
    const { card: next, log } = scheduler.next(card, new Date(now), rating);
    // The days ts-fsrs counted must be the days meant, or the table would test something else.
    if (log.elapsed_days !== elapsed)
      throw new Error(`${name} step ${index}: elapsed ${log.elapsed_days}, meant ${elapsed}`);
    const interval = Math.round((next.due.getTime() - now) / DAY);
    if (interval !== next.scheduled_days)
      throw new Error(`${name} step ${index}: due and interval differ`);
    out.push([name, index, elapsed, NAMES[rating], r, next.stability, next.difficulty, next.reps,
      next.lapses, interval].join('\t'));
    card = next;
    lastInterval = rating === A ? 1 : Math.min(interval, 36500);
  });
}
process.stdout.write(out.join('\n') + '\n');
