/*
 * Checks the cash from payment to label, report and disk, then the pieces built around it: the
 * teacher score, the class evaluator, the class unlocker and the non-negative integer. The fixture
 * holds one shared CurrencyManager, which the labels and the unlocker are pointed at, so a payment
 * made through it can be seen in all of them. Analytics is started in SetUp, and the tests read
 * its event list to tell an accepted payment from a refused one.
 */
#include "core/CurrencyManager.h"

#include <gtest/gtest.h>

#include "core/ClassRewards.h"
#include "core/CurrencyUI.h"
#include "support/GameServicesFixture.h"
#include "support/LogCapture.h"

namespace hr {
namespace {

class CashTest : public testing::GameServicesTest {
protected:
    std::shared_ptr<CurrencyManager> cash = std::make_shared<CurrencyManager>();

    void SetUp() override {
        GameServicesTest::SetUp();
        StartAnalytics();
        LoadCash(0);
    }
    // The cash as a new run loads it, starting from `stored` when nothing is saved.
    void LoadCash(int stored) {
        cash->currentCurrency.Key = "Cash";
        cash->currentCurrency.Configure(stored, stored, false);
        cash->currentCurrency.Load();
    }
    // The object is hidden before CurrencyUI is added, so the manager and the text are in place by
    // the time it is first shown. It is returned still hidden: the caller must show it before its
    // text means anything.
    Text& Label() {
        auto& object = world->CreateObject("CashLabel");
        auto& text = object.Add<Text>();
        object.Hide();
        auto& label = object.Add<CurrencyUI>();
        label.currencyManager = cash;
        label.currencyText = &text;
        return text;
    }
};

TEST_F(CashTest, APayoutShowsOnEveryLabelAndIsReportedAsASource) {
    Text& first = Label();
    Text& second = Label();
    first.object().Show();
    second.object().Show();
    EXPECT_EQ(first.text, "0");

    cash->AddCash(33, CurrencyPlacement::CompleteReward);

    EXPECT_EQ(first.text, "33");
    EXPECT_EQ(second.text, "33");
    EXPECT_EQ(analytics->Events().back(), "resource Source Cash 33 CompleteReward Cash");
}

TEST_F(CashTest, ALabelShownAfterAPaymentShowsTheNewAmountAtOnce) {
    Text& label = Label();
    label.object().Show();
    label.object().Hide();
    cash->AddCash(120, CurrencyPlacement::FreeCurrency);
    // A hidden label does not follow payments and keeps its old text; showing it again is what
    // brings in the 120.
    EXPECT_EQ(label.text, "0");
    label.object().Show();
    EXPECT_EQ(label.text, "120");
}

TEST_F(CashTest, ASpendLargerThanTheCashIsRefusedWithoutEventOrReport) {
    cash->AddCash(99, CurrencyPlacement::CompleteReward);
    int raised = 0;
    struct Counter : Referable {
        int* n;
        void Count() { ++*n; }
    } counter;
    counter.n = &raised;
    cash->OnCurrencyChanged.Add(&counter, &Counter::Count);
    // Drops the report of the 99 paid in above, so the empty list below speaks for the refused
    // spend alone.
    analytics->Clear();
    testing::LogCapture log;

    cash->DeductCash(100, CurrencyPlacement::UnlockClassRoom);
    EXPECT_EQ(cash->GetValue(), 99);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(analytics->Events().empty());
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "Not enough currency to deduct."));

    cash->AddCash(1, CurrencyPlacement::CompleteReward);
    // 99 + 1 is exactly the price, so a spend equal to the whole cash is accepted and leaves 0.
    cash->DeductCash(100, CurrencyPlacement::UnlockClassRoom);
    EXPECT_EQ(cash->GetValue(), 0);
    // One for the payment of 1 and one for the accepted spend; the refused spend added nothing.
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(analytics->Events().back(), "resource Sink Cash 100 UnlockClassRoom Cash");
    // The event was given the address of a local, so it is removed while the counter still exists.
    cash->OnCurrencyChanged.Remove(&counter, &Counter::Count);
}

TEST_F(CashTest, CashAndTeacherScoreSurviveANewRun) {
    cash->AddCash(250, CurrencyPlacement::DoubleReward);
    TeacherScore score;
    score.Score.Key = "TeacherScore";
    score.Score.Load();
    score.AddScore(3);
    // 0 + 3 - 5 gives -2: a score may fall below zero and must be saved with its sign.
    score.DeductScore(5);

    // A new run reads the disk again: ints reach it at once.
    DBManager::Reset();
    // The second store opens the same folder, and Preferences must point to it before the loads
    // below.
    store = std::make_unique<PreferenceStore>(std::make_shared<PosixFileSystem>(), folder);
    Preferences::Bind(store.get());
    CurrencyManager again;
    again.currentCurrency.Key = "Cash";
    // Neither new object is given a starting amount, so the 250 and the -2 can come only from the
    // saved keys.
    again.currentCurrency.Load();
    TeacherScore scoreAgain;
    scoreAgain.Score.Key = "TeacherScore";
    scoreAgain.Score.Load();
    EXPECT_EQ(again.GetValue(), 250);
    EXPECT_EQ(scoreAgain.GetScore(), -2);
}

TEST_F(CashTest, TheClassEvaluatorKeepsItsRewardForACountOutsideOneToThree) {
    auto& evaluator = world->CreateObject("Evaluator").Add<ClassEvaluator>();
    testing::LogCapture log;
    evaluator.EvaluateClass(2);
    EXPECT_EQ(evaluator.reward, 66);
    // Zero lies outside one to three, so the 66 set by the call before stays instead of being
    // cleared. Evaluating only sets the reward; the cash is still 0 at the end.
    evaluator.EvaluateClass(0);
    EXPECT_EQ(evaluator.reward, 66);
    EXPECT_TRUE(log.Contains(spdlog::level::info, "No rewards for incorrect answers."));
    EXPECT_TRUE(log.Contains(spdlog::level::info, "Class evaluated. Reward: $66"));
    EXPECT_EQ(cash->GetValue(), 0);
}

TEST_F(CashTest, TheClassUnlockerNeedsBothTheClassesAndTheCash) {
    auto& unlocker = world->CreateObject("Unlocker").Add<ClassUnlocker>();
    unlocker.currencyManager = cash;
    for (int i = 0; i < 5; ++i) unlocker.CompleteClass();
    // Five classes are enough but 499 is one short, so the refusal must leave the cash whole. With
    // 1 more the unlock takes all 500.
    cash->AddCash(499, CurrencyPlacement::CompleteReward);
    testing::LogCapture log;

    unlocker.UnlockClass();
    EXPECT_EQ(cash->GetValue(), 499);
    EXPECT_TRUE(log.Contains(spdlog::level::info, "Cannot unlock class. Insufficient classes or cash."));

    cash->AddCash(1, CurrencyPlacement::CompleteReward);
    unlocker.UnlockClass();
    EXPECT_EQ(cash->GetValue(), 0);
    EXPECT_TRUE(log.Contains(spdlog::level::info, "New class unlocked!"));
}

TEST(DBInttTest, NeverHoldsANegativeValue) {
    // The floor of zero holds in the constructor as well as in the setter, and a negative value
    // replaces the 7 with 0 instead of being ignored.
    DBIntt value(-4);
    EXPECT_EQ(value.Value(), 0);
    value.Value(7);
    EXPECT_EQ(value.Value(), 7);
    value.Value(-3);
    EXPECT_EQ(value.Value(), 0);
}

} // namespace
} // namespace hr
