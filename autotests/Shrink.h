#pragma once

// Shortens a failing action sequence by dropping ever smaller runs of actions
// while it still fails, within a time limit: a long failing run is cut down
// as far as the time allows instead of keeping the test, and the pupil, from
// ever reporting.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct ReplayFailure {
    size_t step = 0; // 0-based index of the action after which the check failed
    std::string difference;
};

// Stopped: out of time, or the start state could not be restored.
enum class ReplayOutcome { Fails, Passes, Stopped };

template <class Action> struct ShrinkResult {
    std::vector<Action> actions;
    ReplayFailure failure;
    bool finished = false; // false: stopped before every shorter run was tried
};

// replay runs a sequence from the start state and gives its outcome (and the
// failure when it fails); progress hears of every shorter sequence found.
template <class Action>
ShrinkResult<Action> Shrink(std::vector<Action> actions, ReplayFailure failure,
                            const std::function<ReplayOutcome(const std::vector<Action>&, ReplayFailure*)>& replay,
                            const std::function<void(const ShrinkResult<Action>&)>& progress)
{
    ShrinkResult<Action> best{std::move(actions), std::move(failure), false};
    best.actions.resize(best.failure.step + 1);
    for (size_t run = best.actions.size() / 2; run >= 1; run /= 2) {
        for (size_t start = 0; start < best.actions.size();) {
            std::vector<Action> candidate;
            candidate.reserve(best.actions.size());
            candidate.insert(candidate.end(), best.actions.begin(), best.actions.begin() + long(start));
            candidate.insert(candidate.end(), best.actions.begin() + long(std::min(start + run, best.actions.size())),
                             best.actions.end());
            ReplayFailure seen;
            const ReplayOutcome outcome = replay(candidate, &seen);
            if (outcome == ReplayOutcome::Stopped)
                return best;
            if (outcome == ReplayOutcome::Fails) {
                candidate.resize(seen.step + 1);
                best.actions = std::move(candidate);
                best.failure = std::move(seen);
                progress(best);
            } else {
                start += run;
            }
        }
    }
    best.finished = true;
    return best;
}
