# The longest tests, by their seconds on one core, so that ctest starts them first: a build
# folder without a run of its own behind it knows no test's time, and a long test started
# last would run on alone while the other cores wait. Included by ctest after the tests are
# found; a name that is no longer a test is passed over.
set_tests_properties(Soak.FiveHundredSessionCyclesHoldNoMoreMemoryThanTheFirst PROPERTIES COST 30)
set_tests_properties(ShapeValidation.TheLikelyShapesHoldTheTruthAndTheBestLiesNearIt PROPERTIES COST 3)
set_tests_properties(SampleOptions.ShapeNeedsNeitherACrystalShapeNorAnArea PROPERTIES COST 3)
set_tests_properties(ImageCsd.TheCountingFrameGivesTheExactSectionsCsdFromTheImage PROPERTIES COST 3)
set_tests_properties(CommandLine.ShapeEstimatesTheCrystalShapeOfASample PROPERTIES COST 2)
set_tests_properties(ReaderRobustness.SurvivesRandomDamageToEveryFixture PROPERTIES COST 2)
