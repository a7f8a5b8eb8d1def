# fish completion for skald-report: its options, the values of --format and --by, folders
# after --follow and --html, and battle logs (*.log) and folders elsewhere.
complete -c skald-report -f
complete -c skald-report -s h -l help -d 'Print the help and exit'
complete -c skald-report -l version -d 'Print the version and exit'
complete -c skald-report -l format -x -a 'text bbcode markdown json csv' -d 'The form of the report'
complete -c skald-report -l json -d 'The same as --format json'
complete -c skald-report -l width -x -d 'The columns of the text'
complete -c skald-report -l jobs -x -d 'Logs read at a time'
complete -c skald-report -l standings -d 'One line per player name across all the logs'
complete -c skald-report -l by -x -a 'player clan unit' -d 'What the standings have a row for'
complete -c skald-report -l aliases -r -F -d 'A file of aliases for the standings'
complete -c skald-report -l versus -x -d 'The record of two players across the logs'
complete -c skald-report -l follow -x -a '(__fish_complete_directories)' -d 'Report each new battle log of a folder'
complete -c skald-report -l from-start -d 'With --follow: the logs already there first'
complete -c skald-report -l html -x -a '(__fish_complete_directories)' -d 'Write a battle archive into a folder'
complete -c skald-report -l unit-prod -r -F -d 'The rows of a unit production table'

# The battle logs (*.log, any letter case) and the folders that begin with the word typed.
function __skald_report_logs
    for path in (commandline -ct)*
        if test -d $path
            echo $path/
        else if string match -qi -- '*.log' $path
            echo $path
        end
    end
end
complete -c skald-report -a '(__skald_report_logs)'
