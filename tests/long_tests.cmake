# The test cases that take longest, each with a weight (its seconds in an unoptimised sanitized
# build; only their order counts): CTest starts them first, heaviest first, so that on a few cores
# the run does not end waiting for one of them. CTest keeps the times it measures in the build
# folder and uses those from the second run on; this list is for the first run of a new build
# folder. A name that is no longer a test is passed over.
foreach(entry
    TurnSoakTest.AThousandTurnsAtFastSpeed:260
    NewGameProgram.ABoardGameFromItsFirstTurnToItsEndAndBackToTheTitle:110
    TurnSoakTest.AThousandTurnsAtNormalSpeed:100
    LedgerSoakTest.EveryTransactionBalancesAndTheLotsAgree:90
    SampleChallengeRecords.EachPlantedFaultIsFound:80
    SaveInfoTest.NamesTheFieldOfEachDamagedValue:80
    SampleChallenge.EachPlantedFaultIsFound:60
    ChallengeProgram.ASecondRunWithTheSeedRepeatsTheCapturesAndTheSounds:60
    SamplePicker.EachPlantedFaultIsFound:50
    SampleSetTest.EveryEntryOpensThroughTheGameCache:35
    SamplePrintPicturesTest.APortraitNotTurnedWithTheTextsIsFound:35
    SampleSetTest.AFaultySetIsNotWritten:35
    ChallengeProgram.EightGamesThenSeatZeroIsRankedWithItsSeatAndCharacter:30
    SampleSetTest.TheSetPassesItsCheck:30)
  string(REPLACE ":" ";" entry ${entry})
  list(GET entry 0 name)
  list(GET entry 1 seconds)
  set_tests_properties(${name} PROPERTIES COST ${seconds})
endforeach()
