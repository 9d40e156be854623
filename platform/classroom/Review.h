#pragma once

class ReviewBand;
class TRadioGroup;

// The review of a graded test's questions. Under a reviewed question stands
// its band: whether the chosen option is the right one, both marked in the
// question, the worked solution and the link to its lesson; what stands below
// moves down by it, and a picture stays beside the question it illustrates.
// Any change of any choice on the window ends the review of all its questions.

// Reviews the question, whose right option is `right`. A question without a
// solution, with nothing chosen or with no such option is left as it is.
void ReviewQuestion(TRadioGroup& question, int right);

// Whether the question shows its review now.
bool Reviewed(const TRadioGroup& question);
// The band under the question while it is reviewed, else none.
ReviewBand* BandOf(const TRadioGroup& question);
