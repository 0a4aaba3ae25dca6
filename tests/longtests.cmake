# The longest single tests, with about the seconds each took on a busy
# two-core machine. A test program's short tests run together, one CTest
# entry per suite; each test named here has an entry of its own
# (cmake/testgroups.cmake reads the names), so a parallel run can spread
# them. CTest starts the costliest entries first; a fresh build tree has no
# timings of an earlier run, so without these a long test could start last
# and run alone while the other core idles. The folders' own costs
# (tests/tools 1000, the evaluation and Monte Carlo folders 100) order the
# rest. Every test program's folder reads this file after its entries are
# made; the names of other folders' tests are ignored there.
macro(brovan_long_test seconds)
  math(EXPR _brovan_cost "1000 + ${seconds}")
  foreach(_brovan_test ${ARGN})
    set_tests_properties(${_brovan_test} PROPERTIES COST ${_brovan_cost})
  endforeach()
endmacro()

# Builds the real Go server the server tests play on (their fixture).
brovan_long_test(430 app.RealServerBuild)
brovan_long_test(150 tools.Seeds/NavigationWalkSample.ASeededSampleOfTheSharedCorpus/8)
brovan_long_test(90
  engine_evaluate.EvalTest.EyeRecordsAndArmyFiguresOfIncrementalPassesMatchFullPassesAndFreshReplays
  engine_evaluate.EvalTest.JudgementOfIncrementalPassesMatchesFullPassesAndFreshReplays
  gamewindow.MenuWindowTest.EveryRecordOfTheSharedCorpusOpensInTheWindow)
brovan_long_test(75
  tools.Quarters/EngineReplayCorpus.EveryTenthRecordOfTheSharedCorpus/0
  tools.Quarters/EngineReplayCorpus.EveryTenthRecordOfTheSharedCorpus/10
  tools.Quarters/EngineReplayCorpus.EveryTenthRecordOfTheSharedCorpus/20
  tools.Quarters/EngineReplayCorpus.EveryTenthRecordOfTheSharedCorpus/30
  tools.ImportGames.ShippedDatabaseRebuildsByteForByte
  tools.Seeds/NavigationWalkSample.ASeededSampleOfTheSharedCorpus/7)
brovan_long_test(60
  tools.Halves/EvalDigestCorpus.SampledRecordsAreJudgedAlikeHoweverReached/0
  tools.Halves/EvalDigestCorpus.SampledRecordsAreJudgedAlikeHoweverReached/1
  tools.EvalDigestCheck.ASekiTestGivesTheSameCodeWhicheverOrderTheArmiesAreTakenIn
  engine_knowledge.Matcher.EveryShippedPatternMatchesItsOwnDrawing
  engine_evaluate.EvalTest.IncrementalPassesMatchFullPassesOverRealGames
  engineservice.ComputerMove.AnInterruptedChoiceStillAnswersWithAMove)
brovan_long_test(50
  engine_movechoice.Choice.LeavesTheBoardAndTheEvaluationAsItFoundThem
  engine_movechoice.Choice.ACandidateWhoseReasonsNoLongerHoldGetsNoValue)
brovan_long_test(35
  engineservice.ComputerMove.EveryLevelAnswersALegalMoveOfTheAskedColour
  engine_montecarlo.Halves/PlayoutBoardCorpus.CorpusReplaysAgreeWithTheRecordsBoard/0
  engine_montecarlo.Halves/PlayoutBoardCorpus.CorpusReplaysAgreeWithTheRecordsBoard/1
  engine_evaluate.EvalTest.EyeRecordsAndArmyFiguresMatchInTheSecondHalfOfTheRecords
  tools.JosekiCompile.ShippedLibraryPassesTheQuadrantReview
  tools.ProblemReaders.CheckerConfirmsASampleOfTheShippedProblems)
brovan_long_test(20
  engine_board.GameStress.RandomGamesPlayAndTakeBackExactly
  engine_board.GameStress.ARandom19x19GamePlaysAndTakesBackExactly
  engine_board.ReadingStress.RandomPlayAndTakeBackAgreeWithFloodFill
  engine_evaluate.EvalTest.FieldAgreesWithThePlainWalk
  engine_movechoice.CandidateReplay.TheStoreAloneChangesOverRealGames
  tools.EngineMatch.ClassicLevelThreePlaysAWhole9x9Game)
