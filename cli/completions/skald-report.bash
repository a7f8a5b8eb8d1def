# bash completion for skald-report: its options, the values of --format and --by, folders
# after --follow and --html, and battle logs (*.log) and folders elsewhere.
_skald_report() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local IFS=$'\n'
    case $prev in
        --format)
            mapfile -t COMPREPLY < <(compgen -W $'text\nbbcode\nmarkdown\njson\ncsv' -- "$cur")
            return ;;
        --by)
            mapfile -t COMPREPLY < <(compgen -W $'player\nclan\nunit' -- "$cur")
            return ;;
        --width | --jobs)
            COMPREPLY=()
            return ;;
        --unit-prod | --aliases)
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return ;;
        --follow | --html)
            mapfile -t COMPREPLY < <(compgen -d -- "$cur")
            return ;;
    esac
    if [[ $cur == -?* ]]; then
        mapfile -t COMPREPLY < <(compgen -W $'--format\n--json\n--width\n--jobs\n--standings\n--by\n--aliases\n--versus\n--follow\n--from-start\n--html\n--unit-prod\n--help\n--version' -- "$cur")
        return
    fi
    mapfile -t COMPREPLY < <(compgen -f -X '!*.[lL][oO][gG]' -- "$cur"; compgen -d -- "$cur")
}
complete -o filenames -F _skald_report skald-report
